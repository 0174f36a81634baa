#pragma once

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>
#include <string_view>

namespace kavo::Json {

/// A view of one value inside a `Document`, valid as long as the document is.
class Value {
public:
    /// JSON's null, which also stands for an absent member.
    Value() = default;

    bool IsNull() const;
    bool IsArray() const;
    bool IsObject() const;

    /// The number of an array's elements or of an object's members; 0 for any other value.
    int Size() const;
    Value At(int index) const;
    QString KeyAt(int index) const;

    Value Find(std::string_view key) const;
    /// Searches from member `cursor` on and moves it past the match, so that keys asked for in order cost one look.
    Value Find(std::string_view key, int& cursor) const;

    /// Each answers whether the value has that type. A number and its text count as the same, since servers send both.
    bool To(bool& result) const;
    bool To(int& result) const;
    bool To(qint64& result) const;
    bool To(float& result) const;
    bool To(double& result) const;
    bool To(QString& result) const;

private:
    friend class Document;

    explicit Value(const void* node) : _node(node) {}

    const void* _node = nullptr;
};

/// A parsed JSON text, from which any number of records can be read.
class Document {
public:
    static constexpr int MaxDepth = 64;

    /// None when the text is malformed, is not UTF-8 or nests deeper than `MaxDepth`.
    static std::optional<Document> Parse(QByteArrayView utf8);

    Value Root() const { return Value(_root.get()); }

private:
    std::shared_ptr<const void> _root;
};

} // namespace kavo::Json
