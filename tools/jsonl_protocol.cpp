#include "jsonl_protocol.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include <pendulix/calculate.h>
#include <pendulix/entry_text_parser.h>
#include <pendulix/exceptions.h>
#include <pendulix/extended_hex.h>
#include <pendulix/result_formatter.h>
#include <pendulix/utf8.h>

#include "text_encoding.h"

namespace pendulix::tools {

namespace {

using nlohmann::json;

// The JSON library takes only well-formed UTF-8, but a JSON escape may name a lone surrogate.
// Before parsing, every surrogate escape (paired or not) is replaced by a stand-in code point
// from the top of plane 16, one per code unit, and turned back into that code unit afterwards.
// A stand-in typed as itself is rewritten the same way first, so none is ever ambiguous.
constexpr char32_t FirstStandIn = 0x10F800;

void AppendStandIn(std::string& out, unsigned surrogate) {
    AppendUtf8(out, FirstStandIn + (surrogate - 0xD800));
}

std::optional<unsigned> HexValue(std::string_view digits) {
    unsigned value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

std::string ReplaceSurrogatesByStandIns(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    std::size_t i = 0;
    while (i < line.size()) {
        const char byte = line[i];
        if (byte == '\\' && i + 1 < line.size()) {
            if (line[i + 1] == 'u' && i + 6 <= line.size()) {
                const std::optional<unsigned> unit = HexValue(line.substr(i + 2, 4));
                if (unit && *unit >= 0xD800 && *unit <= 0xDFFF) {
                    AppendStandIn(out, *unit);
                    i += 6;
                    continue;
                }
            }
            out.append(line.substr(i, 2));
            i += 2;
            continue;
        }
        // U+10F800..U+10FFFF written out: F4 8F A0..BF 80..BF.
        if (static_cast<unsigned char>(byte) == 0xF4 && i + 4 <= line.size() &&
            static_cast<unsigned char>(line[i + 1]) == 0x8F &&
            (static_cast<unsigned char>(line[i + 2]) & 0xE0) == 0xA0 &&
            (static_cast<unsigned char>(line[i + 3]) & 0xC0) == 0x80) {
            const char32_t codePoint =
                FirstStandIn + ((line[i + 2] & 0x1F) << 6) + (line[i + 3] & 0x3F);
            const char32_t offset = codePoint - 0x10000;
            AppendStandIn(out, 0xD800 + (offset >> 10));
            AppendStandIn(out, 0xDC00 + (offset & 0x3FF));
            i += 4;
            continue;
        }
        out += byte;
        ++i;
    }
    return out;
}

std::u16string DecodeString(const std::string& utf8) {
    std::u16string decoded = Utf8ToUtf16(utf8);
    std::u16string out;
    out.reserve(decoded.size());
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        // Stand-ins arrive as the surrogate pairs DBFE/DBFF + DC00..DFFF.
        if ((decoded[i] == 0xDBFE || decoded[i] == 0xDBFF) && i + 1 < decoded.size()) {
            const char32_t codePoint =
                0x10000 + ((char32_t(decoded[i]) - 0xD800) << 10) + (decoded[i + 1] - 0xDC00);
            if (codePoint >= FirstStandIn) {
                out += static_cast<char16_t>(0xD800 + (codePoint - FirstStandIn));
                ++i;
                continue;
            }
        }
        out += decoded[i];
    }
    return out;
}

// At most `limit` bytes of `text`, cut before a character rather than inside one, with an
// ellipsis where something was left out.
std::string QuotedHead(std::string_view text, std::size_t limit = MaxQuotedRequestLength) {
    if (text.size() <= limit)
        return std::string(text);
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end)) + "\xE2\x80\xA6";  // U+2026
}

struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Every field that some request reads.
constexpr std::string_view RequestFields[] = {"op",  "text", "decimal", "grouping",
                                              "hex", "a",    "b",       "c"};

// Reads a request line as the JSON library's event handler, keeping only what a request can use:
// the top-level value when it is no object, else the object's known fields. Nested values and
// other fields are read past and dropped, so that no line builds a document many times its own
// size (a line of 16 MiB of "[" would otherwise make 16 million arrays).
class RequestReader {
  public:
    bool null() { return Value(nullptr); }
    bool boolean(bool value) { return Value(value); }
    bool number_integer(json::number_integer_t value) { return Value(value); }
    bool number_unsigned(json::number_unsigned_t value) { return Value(value); }
    bool number_float(json::number_float_t value, const std::string& /*text*/) {
        return Value(value);
    }
    bool string(std::string& value) { return Value(std::move(value)); }
    bool binary(json::binary_t& /*value*/) { return Value(nullptr); }  // never in JSON text
    bool start_object(std::size_t /*size*/) {
        Value(json::object());
        ++depth_;
        return true;
    }
    bool key(std::string& name) {
        if (depth_ == 1) {
            const bool known = std::find(std::begin(RequestFields), std::end(RequestFields),
                                         name) != std::end(RequestFields);
            field_ = known ? std::move(name) : std::string();
        }
        return true;
    }
    bool end_object() {
        --depth_;
        return true;
    }
    bool start_array(std::size_t /*size*/) {
        Value(json::array());
        ++depth_;
        return true;
    }
    bool end_array() {
        --depth_;
        return true;
    }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& error) {
        error_ = error.what();
        return false;
    }

    const json& Request() const { return request_; }
    const std::string& Error() const { return error_; }

  private:
    // A value at the top, or a known field's value (nested values only as their kind).
    template <class T>
    bool Value(T&& value) {
        if (depth_ == 0)
            request_ = json(std::forward<T>(value));
        else if (depth_ == 1 && !field_.empty())
            request_[field_] = json(std::forward<T>(value));
        return true;
    }

    json request_;
    std::string field_;
    std::size_t depth_ = 0;
    std::string error_;
};

std::u16string StringField(const json& request, const char* name) {
    const auto field = request.find(name);
    if (field == request.end())
        throw BadRequest(std::string("missing field \"") + name + "\"");
    if (!field->is_string())
        throw BadRequest(std::string("field \"") + name + "\" is not a string");
    return DecodeString(field->get_ref<const std::string&>());
}

char16_t MarkField(const json& request, const char* name) {
    const std::u16string mark = StringField(request, name);
    if (mark.size() != 1) {
        throw BadRequest(std::string("field \"") + name +
                         "\" must be exactly one UTF-16 code unit");
    }
    return mark[0];
}

char16_t OptionalMarkField(const json& request, const char* name, char16_t inForce) {
    return request.contains(name) ? MarkField(request, name) : inForce;
}

Extended HexField(const json& request) {
    const std::optional<Extended> value = FromHex(Utf16ToUtf8(StringField(request, "hex")));
    if (!value)
        throw BadRequest("field \"hex\" must read \"SSSS MMMMMMMMMMMMMMMM\" in hexadecimal");
    return *value;
}

std::string Success(const char* field, const std::string& literal) {
    return std::string(R"({"ok":true,")") + field + "\":" + literal + "}";
}

std::string Failure(std::string_view errorClass, std::u16string_view message) {
    return std::string(R"({"ok":false,"error":")") + std::string(errorClass) + R"(","message":)" +
           JsonStringLiteral(message) + "}";
}

std::string Answer(const json& request, NumberSeparators marksInForce) {
    if (!request.is_object())
        throw BadRequest("a request must be a JSON object");
    const std::string op = Utf16ToUtf8(StringField(request, "op"));
    try {
        if (op == "parse") {
            const std::u16string text = StringField(request, "text");
            const Extended value = ParseEntryText(
                text, {.DecimalMark = MarkField(request, "decimal"), .GroupingMark = u','});
            return Success("hex", '"' + ToHex(value) + '"');
        }
        if (op == "format") {
            const Extended value = HexField(request);
            const NumberSeparators marks{.DecimalMark = MarkField(request, "decimal"),
                                         .GroupingMark = MarkField(request, "grouping")};
            return Success("text", JsonStringLiteral(ResultToText(value, marks)));
        }
        if (op == "separators") {
            return std::string(R"({"ok":true,"decimal":)") +
                   JsonStringLiteral(std::u16string(1, marksInForce.DecimalMark)) +
                   R"(,"grouping":)" +
                   JsonStringLiteral(std::u16string(1, marksInForce.GroupingMark)) + "}";
        }
        if (op == "calc") {
            const std::u16string a = StringField(request, "a");
            const std::u16string b = StringField(request, "b");
            const std::u16string c = StringField(request, "c");
            const NumberSeparators marks{
                .DecimalMark = OptionalMarkField(request, "decimal", marksInForce.DecimalMark),
                .GroupingMark = OptionalMarkField(request, "grouping", marksInForce.GroupingMark)};
            return Success("text", JsonStringLiteral(CalculateFourthProportional(a, b, c, marks)));
        }
    } catch (const Exception& error) {
        return Failure(error.ClassName(), error.Message());
    }
    throw BadRequest("unknown op \"" + QuotedHead(op) + "\"");
}

// The JSON library's parse errors end in "last read: '<what it read of the value>'", which can be
// the whole line.
std::string WithShortQuote(std::string_view message) {
    constexpr std::string_view LastRead = "last read: '";
    const std::size_t at = message.find(LastRead);
    if (at == std::string_view::npos)
        return QuotedHead(message, 2 * MaxQuotedRequestLength);
    const std::size_t start = at + LastRead.size();
    std::string_view quoted = message.substr(start);
    if (quoted.ends_with('\''))
        quoted.remove_suffix(1);
    return std::string(message.substr(0, start)) + QuotedHead(quoted) + "'";
}

std::string TooLongAnswer() {
    return Failure("BadRequest", Utf8ToUtf16("request line longer than " +
                                             std::to_string(MaxRequestLineBytes) + " bytes"));
}

enum class LineRead { Line, TooLong, End };

// The next line of `in` into `line`, without its line break and a carriage return before it.
// Bytes past MaxRequestLineBytes are read and dropped, so a line of any length costs no more
// memory than the longest one answered.
LineRead ReadRequestLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* const buffer = in.rdbuf();
    bool tooLong = false;
    bool readAny = false;
    try {
        for (;;) {
            const int byte = buffer->sbumpc();
            if (byte == std::char_traits<char>::eof()) {
                in.setstate(readAny ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
                break;
            }
            readAny = true;
            if (byte == '\n')
                break;
            // One byte beyond the limit is kept: it may be the carriage return before the break.
            if (tooLong || line.size() > MaxRequestLineBytes) {
                tooLong = true;
                continue;
            }
            line += static_cast<char>(byte);
        }
    } catch (...) {
        // The stream buffer reports a failed read by throwing; the stream keeps it as bad.
        in.setstate(std::ios::badbit);
        return LineRead::End;
    }
    if (!readAny)
        return LineRead::End;
    if (!tooLong && !line.empty() && line.back() == '\r')
        line.pop_back();
    if (tooLong || line.size() > MaxRequestLineBytes) {
        line.clear();
        return LineRead::TooLong;
    }
    return LineRead::Line;
}

}  // namespace

std::string AnswerRequestLine(std::string_view line, NumberSeparators marksInForce) {
    try {
        RequestReader reader;
        if (!json::sax_parse(ReplaceSurrogatesByStandIns(line), &reader))
            throw BadRequest("not a JSON object: " + WithShortQuote(reader.Error()));
        return Answer(reader.Request(), marksInForce);
    } catch (const BadRequest& error) {
        return Failure("BadRequest", Utf8ToUtf16(error.what()));
    } catch (const json::exception& error) {
        return Failure("BadRequest", u"not a JSON object: " + Utf8ToUtf16(error.what()));
    } catch (const std::bad_alloc&) {
        return Failure("BadRequest", u"the request is too large to answer");
    }
}

void AnswerRequestLines(std::istream& in, std::ostream& out, NumberSeparators (*marksInForce)()) {
    std::string line;
    while (out) {
        const LineRead read = ReadRequestLine(in, line);
        if (read == LineRead::End)
            return;
        out << (read == LineRead::TooLong ? TooLongAnswer()
                                          : AnswerRequestLine(line, marksInForce()))
            << '\n'
            << std::flush;
    }
}

}  // namespace pendulix::tools
