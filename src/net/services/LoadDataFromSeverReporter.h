#pragma once

#include "core/events/EventName.h"
#include "engine/bus/Bus.h"

namespace kavo {

/// Counts loads, and emits "LoadEssentialData" when the last one has arrived.
class LoadDataFromSeverReporter {
public:
    void ReportWaitLoad() { ++_countDataNeedLoad; }

    void ReportLoadSuccess() {
        if (++_countDataLoaded == _countDataNeedLoad) {
            Bus::Emit(EventName::Client::LoadEssentialData);
        }
    }

private:
    int _countDataNeedLoad = 0;
    int _countDataLoaded = 0;
};

} // namespace kavo
