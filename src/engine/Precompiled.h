#pragma once

#include <QColor>
#include <QDateTime>
#include <QEasingCurve>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMetaEnum>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <any>
#include <cmath>
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <vector>
