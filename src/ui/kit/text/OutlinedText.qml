import QtQuick
import Kavo

// Text that stands over art.
Heading {
    color: Look.light
    outlineColor: Look.ink
    outlineWidth: Math.min(Math.max(fontSize / 10, 2), 5)
}
