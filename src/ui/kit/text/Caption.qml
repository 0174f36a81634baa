import QtQuick
import Kavo

// The name of a figure, or a small remark, on paper.
Label {
    fontFamily: Look.readingFont
    fontSize: Look.hudText
    color: Look.soft
}
