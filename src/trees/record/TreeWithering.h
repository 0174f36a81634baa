#pragma once

#include <QObject>
#include <QSet>

namespace kavo {

/// Takes a health point from newly activated trees when a day ends, until the server's next list takes over.
class TreeWithering : public QObject {
public:
    void Add(int treeId);
    void Remove(int treeId);
    void Clear();

private:
    void OnSecond(int secondOfDay);

    QSet<int> _treeIds;
    std::optional<int> _lastSecond;
};

} // namespace kavo
