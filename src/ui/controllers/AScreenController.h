#pragma once

#include "ui/controllers/ScreenData.h"
#include "ui/controllers/UIMember.h"

namespace kavo {

/// Announces on the bus that its screen is entered or left, whoever shows or hides it.
class AScreenController : public Dovrel::UIFramework::Member::UIMember {
    KAVO_BASE
    KAVO_FIELD(ScreenID, screenId)
    KAVO_ACTION(open, Open)
    KAVO_ACTION(close, Close)

    void Open() { OpenWithData({}); }
    void OpenWithData(const std::any& data);
    void Close() { SetActive(false); }
    void SetActive(bool active) { kavo::SetActive(Object(), active); }
    virtual void SetData(const std::any& /*data*/) {}

    /// After the screen's widgets, which are then ready for what the controller publishes.
    int ExecutionOrder() const override { return 1000; }

protected:
    virtual void OtherActionOnEnable() = 0;
    virtual void OtherActionOnDisable() = 0;
    virtual void OtherActionOnEmitEvent() = 0;
    virtual void HandleDataOpenScreenRequest(const std::any& data) = 0;
    /// While this is false, showing or hiding the screen emits nothing and runs no hook.
    virtual bool GetConditionEmitEventEnableDisable() const { return true; }

private:
    void OnEnabled() final;
    void OnDisabled() final;
};

/// The controller of a game screen, which keeps quiet before login.
class AKavoScreenController : public AScreenController {
    KAVO_BASE
    KAVO_FIELD(bool, emitEvenEnableDisableWithoutLogin)

protected:
    void OtherActionOnEnable() override {}
    void OtherActionOnDisable() override {}
    void OtherActionOnEmitEvent() override {}
    void HandleDataOpenScreenRequest(const std::any& /*data*/) override {}
    bool GetConditionEmitEventEnableDisable() const override;
};

/// A controller with one record that is mirrored on the bus, where any of the screen's widgets may replace it.
template <class T>
class AKavoScreenControllerT : public AKavoScreenController {
public:
    T screenData{};

protected:
    /// Called once, after the screen data was first published.
    virtual void RegisterEventsOnAwake() = 0;

    void EmitEventScreenData() const { KavoScreenDataChangeService(screenId).EmitEventDataChanged(screenData); }

private:
    void OtherActionOnAwake() final {
        KavoScreenDataReceiveService(screenId).AddListener(this, [this] { ChangeData(); });
        EmitEventScreenData();
        RegisterEventsOnAwake();
    }

    void OtherActionOnEmitEvent() final { EmitEventScreenData(); }
    void ChangeData() { screenData = KavoScreenDataReceiveService(screenId).GetScreenData<T>(); }
};

} // namespace kavo
