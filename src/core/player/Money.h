#pragma once

#include "engine/scene/Reflection.h"

namespace kavo {

KAVO_ENUM(ResourceType, Money = 0, Tree = 1)
KAVO_ENUM(MoneyType, Pebran = 0, Kavo = 1, PvpTicket = 2, VeKo = 3, Solix = 4, BUsd = 5)

/// Something that the player holds a number of.
class IResource {
public:
    virtual ~IResource() = default;

    virtual int Type() const = 0;
    virtual int Id() const = 0;
    virtual int Get() const = 0;
    virtual void Set(qint64 value) = 0;
    virtual void Add(qint64 value) = 0;
    virtual void Sub(qint64 value) = 0;
};

/// One balance. It saturates at 32 bits, and announces its changes on the bus with a `const Money*` as the data.
class Money : public IResource {
public:
    explicit Money(MoneyType type) : _type(type) {}

    /// Whether the last "CHANGE" was about that currency.
    static bool HasChanged(MoneyType type);

    int Type() const override { return static_cast<int>(ResourceType::Money); }
    int Id() const override { return static_cast<int>(_type); }
    int Get() const override { return _value; }
    /// Silent when the balance stays the same.
    void Set(qint64 value) override;
    void Add(qint64 value) override;
    /// Stops at zero.
    void Sub(qint64 value) override;

    QString ToString() const;

private:
    void Announce(const QString& event) const;

    MoneyType _type;
    int _value = 0;
};

} // namespace kavo
