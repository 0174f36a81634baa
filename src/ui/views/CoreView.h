#pragma once

#include "engine/scene/Component.h"

namespace kavo {
namespace KAVOGame::UI::DataView {

/// A widget that shows one aspect of a record.
template <class T>
class IMemberView {
public:
    virtual ~IMemberView() = default;

    /// Shows the look without a record.
    virtual void UpdateDefault() = 0;
    virtual void UpdateView(const T& data) = 0;
};

/// What a record is handed to in order to be shown.
template <class T>
class ICoreView {
public:
    virtual ~ICoreView() = default;

    virtual void UpdateDefault() = 0;
    virtual void UpdateView(const T& data) = 0;
    virtual void AddCallBackUpdateView(IMemberView<T>* memberView) = 0;
};

} // namespace KAVOGame::UI::DataView

using KAVOGame::UI::DataView::ICoreView;
using KAVOGame::UI::DataView::IMemberView;

/// Passes each record on to its members, in the order in which they registered, and keeps no copy.
/// A member registers when it is created, so one under an object that was never active hears nothing.
template <class T>
class CoreView : public Component, public ICoreView<T> {
public:
    using Record = T;

    void UpdateDefault() override {
        // By index: a member may activate an object whose own members then join.
        for (qsizetype i = 0; i < _members.size(); ++i) {
            _members[i]->UpdateDefault();
        }
    }

    void UpdateView(const T& data) override {
        for (qsizetype i = 0; i < _members.size(); ++i) {
            _members[i]->UpdateView(data);
        }
    }

    void AddCallBackUpdateView(IMemberView<T>* memberView) override { _members.append(memberView); }

private:
    QList<IMemberView<T>*> _members;
};

} // namespace kavo
