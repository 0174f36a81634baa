/*
 * Plays clips from the program's resources through a sound library that is looked up at run time.
 * `Play` checks the clip, then either starts it or, while the device is held back, lists the
 * player for `ReleaseDevice` to start. `Start` reaches the game's one `Mixer`, which owns the
 * device, the decoded effects and the current music. A player gets its channel at its first start
 * on an open device; until then, stopping it or changing its volume makes no library call.
 */
#include "engine/audio/SoundPlayer.h"

#include "engine/core/Game.h"

#include <QFile>
#include <QLibrary>
#include <QPointer>

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

namespace kavo {
namespace {

// One list drives both the pointer members and their lookup, so a function added here is declared
// and resolved together.
#define KAVO_SOUND_FUNCTIONS(X)                                                                                        \
    X(SDL_SetHint)                                                                                                     \
    X(SDL_InitSubSystem)                                                                                               \
    X(SDL_Quit)                                                                                                        \
    X(SDL_RWFromConstMem)                                                                                              \
    X(SDL_GetError)                                                                                                    \
    X(Mix_OpenAudio)                                                                                                   \
    X(Mix_CloseAudio)                                                                                                  \
    X(Mix_Quit)                                                                                                        \
    X(Mix_AllocateChannels)                                                                                            \
    X(Mix_LoadWAV_RW)                                                                                                  \
    X(Mix_LoadMUS_RW)                                                                                                  \
    X(Mix_FreeChunk)                                                                                                   \
    X(Mix_FreeMusic)                                                                                                   \
    X(Mix_PlayChannel)                                                                                                 \
    X(Mix_PlayMusic)                                                                                                   \
    X(Mix_HaltChannel)                                                                                                 \
    X(Mix_HaltMusic)                                                                                                   \
    X(Mix_Volume)                                                                                                      \
    X(Mix_VolumeMusic)

/// The sound library, loaded with the device rather than with the program: it and what it links to would otherwise
/// hold up every start by some ten milliseconds. Null where the system has none, and the game is silent.
struct SoundLibrary {
// The type comes from the library's own header, so each pointer matches the function it stands
// for.
#define KAVO_SOUND_POINTER(name) decltype(&::name) name = nullptr;
    KAVO_SOUND_FUNCTIONS(KAVO_SOUND_POINTER)
#undef KAVO_SOUND_POINTER

    static const SoundLibrary* Get() {
        // A failed load is remembered as well, so it is tried only once.
        static const std::optional<SoundLibrary> loaded = Load();
        return loaded ? &*loaded : nullptr;
    }

private:
    static std::optional<SoundLibrary> Load() {
        // The program's whole life: the sound thread may run until the very end.
        static QLibrary library("SDL2_mixer-2.0", 0);
        SoundLibrary functions;
        // One missing function makes the whole library count as absent, so callers need to test
        // only the library and never a single pointer.
        bool complete = library.load();
#define KAVO_SOUND_RESOLVE(name)                                                                                       \
    functions.name = reinterpret_cast<decltype(&::name)>(library.resolve(#name));                                      \
    complete = complete && functions.name;
        KAVO_SOUND_FUNCTIONS(KAVO_SOUND_RESOLVE)
#undef KAVO_SOUND_RESOLVE
        return complete ? std::optional(functions) : std::nullopt;
    }
};
#undef KAVO_SOUND_FUNCTIONS

// "click" becomes ":/sound/click.ogg", a path into the Qt resources.
QString SoundPath(const SoundClip& clip) {
    return ":/sound/" + clip + ".ogg";
}

/// The sound device and the decoded clips, opened when the run first plays something.
class Mixer {
public:
    Mixer() : _sdl(SoundLibrary::Get()) {
        if (!_sdl) {
            return;
        }
        // Signals are the application's business.
        _sdl->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The device is opened only after SDL's audio has started, and either failure leaves the
        // mixer closed. It asks for 44100 Hz in stereo with buffers of 1024 sample frames, about
        // 23 milliseconds each.
        _open = _sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                _sdl->Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }

    ~Mixer() {
        if (!_sdl) {
            return;
        }
        // Music and effects are freed by calls into the library, so they must go before the device
        // closes and SDL quits. Left to the members' own destruction, they would go after this
        // body.
        _music.reset();
        _effects.clear();
        if (_open) {
            _sdl->Mix_CloseAudio();
        }
        _sdl->Mix_Quit();
        _sdl->SDL_Quit();
    }

    Q_DISABLE_COPY_MOVE(Mixer)

    bool IsOpen() const { return _open; }
    /// Only while the device is open.
    const SoundLibrary& Sdl() const { return *_sdl; }

    // Channels are only ever added, so a number once handed out stays valid: the first call
    // returns 0, the next 1.
    int AddChannel() {
        _sdl->Mix_AllocateChannels(++_channels);
        return _channels - 1;
    }

    /// The clip decoded, which its first use decodes.
    Mix_Chunk* Effect(const SoundClip& clip) {
        // A clip that failed to decode stays in the map as null, and the next call tries it again.
        auto& effect = _effects[clip];
        if (!effect) {
            const QByteArray bytes = Read(clip);
            // The 1 lets the library close the stream. The chunk holds its own decoded samples, so
            // the bytes may go at the end of this block.
            effect.reset(_sdl->Mix_LoadWAV_RW(Stream(bytes), 1));
        }
        return effect.get();
    }

    bool IsDecoded(const SoundClip& clip) const {
        // Looks the clip up without adding an entry; one that failed to decode counts as not
        // decoded.
        const auto effect = _effects.find(clip);
        return effect != _effects.end() && effect->second;
    }

    bool PlayEffect(int channel, const SoundClip& clip) {
        Mix_Chunk* effect = Effect(clip);
        // The 0 means no repeats.
        return effect && _sdl->Mix_PlayChannel(channel, effect, 0) >= 0;
    }

    bool PlayMusic(const SoundClip& clip) {
        // The old music is freed before its bytes are replaced, because the library reads from
        // them while it plays.
        _music.reset();
        _musicBytes = Read(clip);
        _music.reset(_sdl->Mix_LoadMUS_RW(Stream(_musicBytes), 1));
        // The -1 repeats the music until it is halted.
        return _music && _sdl->Mix_PlayMusic(_music.get(), -1) == 0;
    }

private:
    /// Called only for what the library made.
    struct Free {
        void operator()(Mix_Chunk* chunk) const { SoundLibrary::Get()->Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { SoundLibrary::Get()->Mix_FreeMusic(music); }
    };

    // An unreadable file gives empty bytes, from which SDL makes no stream, so the load fails and
    // yields null.
    static QByteArray Read(const SoundClip& clip) {
        QFile file(SoundPath(clip));
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The stream borrows the bytes and does not copy them, so they must outlive it.
    SDL_RWops* Stream(const QByteArray& bytes) const {
        return _sdl->SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
    }

    const SoundLibrary* _sdl;
    bool _open = false;
    int _channels = 0;
    std::map<SoundClip, std::unique_ptr<Mix_Chunk, Free>> _effects;
    // Declared before `_music`, so it is destroyed after it.
    QByteArray _musicBytes;
    std::unique_ptr<Mix_Music, Free> _music;
};

/// Players that were asked to play while the device was held back.
struct DeviceHold {
    bool held = false;
    // Weak pointers, as a player may be destroyed while it waits.
    QList<QPointer<SoundPlayer>> waiting;
};

} // namespace

SoundPlayer::SoundPlayer() {
    // A change of volume is heard at once in a sound that is already playing.
    connect(this, &SoundPlayer::volumeChanged, this, &SoundPlayer::ApplyVolume);
}

SoundPlayer::~SoundPlayer() {
    Stop();
}

void SoundPlayer::HoldDevice() {
    PerGame<DeviceHold>().held = true;
}

void SoundPlayer::ReleaseDevice() {
    auto& hold = PerGame<DeviceHold>();
    hold.held = false;
    // A player that was asked twice is listed twice, but starts once: its flag is cleared at the
    // first entry. One stopped in the meantime is passed over in the same way.
    for (const QPointer<SoundPlayer>& player : std::exchange(hold.waiting, {})) {
        if (player && std::exchange(player->_waiting, false)) {
            player->Start();
        }
    }
}

void SoundPlayer::Play() {
    // Comes before the check for an empty clip, so playing an empty clip silences the player.
    Stop();
    if (clip.isEmpty()) {
        return;
    }
    // Checked before the hold, so an unknown clip is reported at once and not when the device is
    // released.
    if (!QFile::exists(SoundPath(clip))) {
        ReportFault(this, "there is no sound called " + clip);
        return;
    }
    if (auto& hold = PerGame<DeviceHold>(); hold.held) {
        _waiting = true;
        hold.waiting.append(this);
    } else {
        Start();
    }
    // Also emitted while the sound waits for the device, and when there is no device at all.
    emit started();
}

void SoundPlayer::Start() {
    if (auto& mixer = PerGame<Mixer>(); mixer.IsOpen()) {
        if (!_channel) {
            // Music players take a channel too, though music does not play on it: having one is
            // the sign that the library may be called.
            _channel = mixer.AddChannel();
        }
        // Needs the channel, and comes before playing so that the sound does not begin at another
        // volume.
        ApplyVolume();
        if (!(isMusic ? mixer.PlayMusic(clip) : mixer.PlayEffect(*_channel, clip))) {
            ReportFault(this, QString("cannot play %1: %2").arg(clip, mixer.Sdl().SDL_GetError()));
        }
    }
}

bool SoundPlayer::Prepare(const SoundClip& clip) {
    if (!QFile::exists(SoundPath(clip))) {
        return false;
    }
    if (auto& mixer = PerGame<Mixer>(); mixer.IsOpen()) {
        mixer.Effect(clip);
    }
    // True means that the clip exists, not that it was decoded.
    return true;
}

bool SoundPlayer::IsPrepared(const SoundClip& clip) {
    return PerGame<Mixer>().IsDecoded(clip);
}

void SoundPlayer::Stop() {
    // Cancels a start that is still waiting; the entry stays in the hold's list, where
    // `ReleaseDevice` skips it.
    _waiting = false;
    // A player has a channel only once the library is loaded.
    if (_channel && isMusic) {
        SoundLibrary::Get()->Mix_HaltMusic();
    } else if (_channel) {
        SoundLibrary::Get()->Mix_HaltChannel(*_channel);
    }
}

void SoundPlayer::ApplyVolume() const {
    // A volume outside 0 to 1 is clamped. As the library's maximum is 128, a volume of 0.5 gives
    // 64.
    const int level = qRound(qBound(0.0, _volume, 1.0) * MIX_MAX_VOLUME);
    if (_channel && isMusic) {
        SoundLibrary::Get()->Mix_VolumeMusic(level);
    } else if (_channel) {
        SoundLibrary::Get()->Mix_Volume(*_channel, level);
    }
}

KAVO_REGISTER(SoundPlayer)

} // namespace kavo

#include "moc_SoundPlayer.cpp"
