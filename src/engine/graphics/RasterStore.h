#pragma once

#include "engine/graphics/Graphic.h"

#include <optional>

namespace kavo {

/// Rasters kept on disk from one run to the next, so that a picture seen in an earlier run costs a read instead of a
/// drawing. A key must name everything that decides the picture, the drawing's own bytes included. An entry that is
/// cut short, altered or written for another key is ignored and replaced.
namespace RasterStore {

constexpr qint64 DefaultLimitBytes = qint64{256} << 20;

/// Keeps this run's rasters in `folder`, dropping the oldest once they pass `limitBytes`. Until then, nothing is kept.
void Open(const QString& folder, qint64 limitBytes = DefaultLimitBytes);
/// The folder in the platform's cache location where the game keeps its rasters.
QString StandardFolder();

/// Entries that the last run asked for before its first frame are read ahead on a pool thread as the store opens.
std::optional<Graphic::Raster> Find(const QByteArray& key);
void Keep(const QByteArray& key, const Graphic::Raster& raster);
/// Call it once the first frame is shown: the entries asked for until then are those that the next run reads ahead.
void StartIsOver();

} // namespace RasterStore
} // namespace kavo
