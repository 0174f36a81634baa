#pragma once

#include "support/TourTest.h"

#include <vector>

namespace kavo {

/// What one frame cost, in milliseconds of processor time: the game's own work, and that with laying out and drawing.
struct FrameCost {
    double work = 0;
    double whole = 0;
};

/// A screen's first opening, and how many milliseconds of processor time it took until it was drawn.
struct Opening {
    UIId screen{};
    double milliseconds = 0;
};

/// A signed-in game against the sandbox, played as the tours play it, which times the frames that it is asked to.
/// It stands outside any test run: a fault it hears is printed, not failed.
class PlaySession : public TourTest {
public:
    /// Launches the game and lets its title settle.
    void Launch();
    /// Signs in from the title and lets the hall settle; the seconds from the last load's reply to the end of the
    /// hall's first frame, in game time.
    double Begin();

    /// Processor milliseconds that each second of the screen on view costs while the player does nothing, drawing
    /// included, at the window's frame rate.
    double IdleCost(double seconds);
    /// The same for the game as a program of its own, in a real window on a virtual X server at the design size, with
    /// the renderer that it picks there: its title, and its hall once it has signed in by clicks and keys. This
    /// session, which has only launched, mirrors the clicks, to know where they go, and ends in the hall. Zero for what
    /// could not be measured.
    std::pair<double, double> IdleCostInWindow(double seconds);

    /// The median time of a picture of the whole hall, drawn afresh while nothing changes.
    double RepaintStillHall(int times);
    /// Frames of the hall while the player looks at it.
    std::vector<FrameCost> WatchHall(double seconds);
    /// Opens each screen of the frames that the player has not seen yet as its button would, times until it is drawn,
    /// and closes it again; a screen that did not open in time is left out.
    std::vector<Opening> OpenEveryScreen();
    /// Frames of a boss battle from the tap that starts it to its result, and back to the hall.
    std::vector<FrameCost> FightBoss();
    /// Gives the player that many heroes, opens their list and flicks through all of it.
    std::vector<FrameCost> FlickThroughHeroes(int heroes);
    /// Opens the list of the player's heroes from the hall.
    void OpenHeroes();
    /// Hands the routers a roster as the server sends it, and plays the frame that lays out the list's cells again.
    void ReceiveRoster(const QByteArray& frame);
    /// Fights that many boss battles one after another, unrecorded, and comes back to the hall.
    void FightBosses(int battles);

    static qsizetype LiveHandlers();

private:
    void TestBody() override {}
    void Step() override;

    /// Taps through a battle that has been started, until its scores show.
    void PlayToTheScores();
    void BackToHall();
    std::vector<FrameCost> Record(const std::function<void()>& play);

    std::vector<FrameCost>* _recording = nullptr;
    /// Whether a recorded frame is drawn only when the scene asked for it, as a real window draws.
    bool _drawsOnlyChanges = false;
    /// Game time of a frame; longer frames play unrecorded battles sooner.
    double _frameTime = FrameTime;
};

} // namespace kavo
