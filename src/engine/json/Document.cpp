/*
 * Parses JSON into a RapidJSON tree and reads typed values out of it. Parse feeds the reader's
 * events through a builder that can refuse them, and the document then owns the finished tree.
 * Values are bare pointers into that tree, so lookups copy no nodes, and a null pointer reads as
 * JSON null, which lets lookups be chained without checks. The typed readers leave their result as
 * it was when they answer false.
 */
#include "engine/json/Document.h"

#include "engine/text/Numbers.h"

#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace kavo::Json {
namespace {

const rapidjson::Value& Node(const void* node) {
    static const rapidjson::Value null;
    return node ? *static_cast<const rapidjson::Value*>(node) : null;
}

/// Builds the tree from the reader's events. It bounds the depth, and converts numbers itself because RapidJSON's
/// exact conversion reads out of bounds on extreme exponents.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    explicit TreeBuilder(rapidjson::Document& tree) : _tree(tree) {}

    bool Null() { return _tree.Null(); }
    bool Bool(bool value) { return _tree.Bool(value); }
    bool String(const char* text, unsigned length, bool copy) { return _tree.String(text, length, copy); }
    // A false answer stops the reader: the 64th level still opens, the 65th does not.
    bool StartObject() { return ++_depth <= Document::MaxDepth && _tree.StartObject(); }
    bool StartArray() { return ++_depth <= Document::MaxDepth && _tree.StartArray(); }

    bool EndObject(unsigned count) {
        --_depth;
        return _tree.EndObject(count);
    }

    bool EndArray(unsigned count) {
        --_depth;
        return _tree.EndArray(count);
    }

    bool RawNumber(const char* text, unsigned length, bool) {
        const char* end = text + length;
        std::int64_t whole = 0;
        // Whole numbers that fit keep all their digits. 1.0 leaves .0 unread and
        // 9223372036854775808 overflows, so both go on as doubles; 1e999 fits neither and fails
        // the parse.
        if (const auto [rest, error] = std::from_chars(text, end, whole); rest == end && error == std::errc()) {
            return _tree.Int64(whole);
        }
        double real = 0;
        return std::from_chars(text, end, real).ec == std::errc() && _tree.Double(real);
    }

private:
    rapidjson::Document& _tree;
    int _depth = 0;
};

QString TextOf(const rapidjson::Value& node) {
    return QString::fromUtf8(node.GetString(), node.GetStringLength());
}

template <class T>
bool Assign(T& result, const std::optional<T>& value) {
    // Falls back to the old value, so a failed conversion changes nothing.
    result = value.value_or(result);
    return value.has_value();
}

} // namespace

std::optional<Document> Document::Parse(QByteArrayView utf8) {
    bool isWellFormed = false;
    auto read = [&](rapidjson::Document& tree) {
        constexpr unsigned Flags = rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag;
        rapidjson::MemoryStream stream(utf8.data(), utf8.size());
        TreeBuilder builder(tree);
        // The reader takes a zero byte for the end of the text.
        isWellFormed = rapidjson::Reader().Parse<Flags>(stream, builder) && std::cmp_equal(stream.Tell(), utf8.size());
        return isWellFormed;
    };
    const auto tree = std::make_shared<rapidjson::Document>();
    // Populate takes over the root only if the callback returns true, and does not tell which
    // happened, hence the flag outside.
    tree->Populate(read);
    if (!isWellFormed) {
        return std::nullopt;
    }
    Document document;
    // Converted to the base type before the type is erased, since Node casts the bare pointer back
    // to exactly that type. The shared pointer still deletes the whole rapidjson::Document, and
    // with it the memory of the tree.
    document._root = std::shared_ptr<const rapidjson::Value>(tree);
    return document;
}

bool Value::IsNull() const {
    return Node(_node).IsNull();
}

bool Value::IsArray() const {
    return Node(_node).IsArray();
}

bool Value::IsObject() const {
    return Node(_node).IsObject();
}

int Value::Size() const {
    const rapidjson::Value& node = Node(_node);
    return static_cast<int>(node.IsArray() ? node.Size() : node.IsObject() ? node.MemberCount() : 0);
}

Value Value::At(int index) const {
    if (index < 0 || index >= Size()) {
        return {};
    }
    const rapidjson::Value& node = Node(_node);
    // An object's members count in the order they were written, so At and KeyAt with the same
    // index give the two halves of one member.
    return Value(node.IsArray() ? &node.Begin()[index] : &node.MemberBegin()[index].value);
}

QString Value::KeyAt(int index) const {
    return IsObject() && index >= 0 && index < Size() ? TextOf(Node(_node).MemberBegin()[index].name) : QString();
}

Value Value::Find(std::string_view key) const {
    int cursor = 0;
    return Find(key, cursor);
}

Value Value::Find(std::string_view key, int& cursor) const {
    const int count = IsObject() ? Size() : 0;
    for (int step = 0; step < count; ++step) {
        // With members a, b and c, finding b leaves the cursor at 2, so c is found at the first
        // look; the cursor is then 3 and wraps round to a. A miss looks at all the members and
        // leaves the cursor alone.
        const int index = (cursor + step) % count;
        const auto& member = Node(_node).MemberBegin()[index];
        if (key == std::string_view(member.name.GetString(), member.name.GetStringLength())) {
            cursor = index + 1;
            return Value(&member.value);
        }
    }
    return {};
}

bool Value::To(bool& result) const {
    const rapidjson::Value& node = Node(_node);
    if (node.IsBool()) {
        result = node.GetBool();
        return true;
    }
    return node.IsString() && Assign(result, ParseBool(TextOf(node)));
}

bool Value::To(int& result) const {
    qint64 wide = 0;
    if (!To(wide) || !std::in_range<int>(wide)) {
        return false;
    }
    result = static_cast<int>(wide);
    return true;
}

bool Value::To(qint64& result) const {
    // Beyond this a double no longer tells which whole number was meant.
    constexpr double LargestExact = 0x1p53;
    const rapidjson::Value& node = Node(_node);
    if (node.IsInt64()) {
        result = node.GetInt64();
        return true;
    }
    // 1e3 reads as 1000, while 1.5 is refused rather than cut.
    if (node.IsDouble() && std::abs(node.GetDouble()) < LargestExact &&
        std::trunc(node.GetDouble()) == node.GetDouble()) {
        result = static_cast<qint64>(node.GetDouble());
        return true;
    }
    return node.IsString() && Assign(result, ParseLong(TextOf(node)));
}

bool Value::To(float& result) const {
    double wide = 0;
    // Beyond float's range, as 1e39 is, the cast would have no defined result.
    if (!To(wide) || std::abs(wide) > std::numeric_limits<float>::max()) {
        return false;
    }
    result = static_cast<float>(wide);
    return true;
}

bool Value::To(double& result) const {
    const rapidjson::Value& node = Node(_node);
    if (node.IsNumber()) {
        result = node.GetDouble();
        return true;
    }
    return node.IsString() && Assign(result, ParseDouble(TextOf(node)));
}

bool Value::To(QString& result) const {
    const rapidjson::Value& node = Node(_node);
    if (node.IsString()) {
        result = TextOf(node);
    } else if (node.IsInt64()) {
        // Comes before the general number case, as a double would round a long whole number such
        // as 9007199254740993.
        result = QString::number(node.GetInt64());
    } else if (node.IsNumber()) {
        result = QString::number(node.GetDouble(), 'g', QLocale::FloatingPointShortest);
    } else if (node.IsBool()) {
        result = node.GetBool() ? "true" : "false";
    } else {
        return false;
    }
    return true;
}

} // namespace kavo::Json
