/*
 * Turns each request line into one JSON answer line around the engine's parsing, formatting and
 * calculation. AnswerRequestLines reads the lines and hands each to AnswerRequestLine, which
 * replaces surrogates the JSON library would refuse, parses the text and lets Answer choose the
 * work by "op". String fields get their original code units back as they are read. Requests of the
 * wrong shape travel as BadRequest and engine errors as Exception; both end as ok:false answers.
 * Nothing is kept here from one request to the next.
 */
#include "jsonl_protocol.h"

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

namespace pendulix::cli {

namespace {

using nlohmann::json;

// A JSON string literal (quotes included) holding exactly these code units, lone surrogates
// too: everything outside printable ASCII is written as a \uXXXX escape.
std::string JsonStringLiteral(std::u16string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char16_t unit : text) {
        if (unit == u'"' || unit == u'\\') {
            out += '\\';
            out += static_cast<char>(unit);
        } else if (unit >= 0x20 && unit < 0x7F) {
            out += static_cast<char>(unit);
        } else {
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += hex[(unit >> shift) & 0xF];
        }
    }
    out += '"';
    return out;
}

// The JSON library takes only well-formed UTF-8, but a JSON escape may name a lone surrogate.
// Before parsing, every surrogate escape (paired or not) is replaced by a stand-in code point
// from the top of plane 16, one per code unit, and turned back into that code unit afterwards.
// A stand-in typed as itself is rewritten the same way first, so none is ever ambiguous.
constexpr char32_t FirstStandIn = 0x10F800;

// `surrogate` must lie in D800..DFFF: D800 maps to U+10F800 and DFFF to U+10FFFF, the last code
// point there is.
void AppendStandIn(std::string& out, unsigned surrogate) {
    AppendUtf8(out, FirstStandIn + (surrogate - 0xD800));
}

// All the characters must be hexadecimal digits: for "D8G0" the conversion stops at the G, `end`
// falls short and nothing is returned.
std::optional<unsigned> HexValue(std::string_view digits) {
    unsigned value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

// Runs on the raw line before any JSON parsing. Malformed escapes are copied through unchanged, so
// that the parser is the one to refuse them.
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

// Marks a request whose shape is wrong. It is not an engine Exception, so it passes through the
// handler in Answer and is caught in AnswerRequestLine.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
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
    // Refuses an empty string and also a character outside the basic plane, which takes two code
    // units; a lone surrogate is accepted.
    if (mark.size() != 1) {
        throw BadRequest(std::string("field \"") + name +
                         "\" must be exactly one UTF-16 code unit");
    }
    return mark[0];
}

// Only an absent field falls back to the mark in force; one that is present but unusable is still
// an error.
char16_t OptionalMarkField(const json& request, const char* name, char16_t inForce) {
    return request.contains(name) ? MarkField(request, name) : inForce;
}

Extended HexField(const json& request) {
    const std::optional<Extended> value = FromHex(Utf16ToUtf8(StringField(request, "hex")));
    if (!value)
        throw BadRequest("field \"hex\" must read \"SSSS MMMMMMMMMMMMMMMM\" in hexadecimal");
    return *value;
}

// `literal` is inserted as it stands, so it must already be complete JSON, quotes included.
std::string Success(const char* field, const std::string& literal) {
    return std::string(R"({"ok":true,")") + field + "\":" + literal + "}";
}

// Only the message is escaped; `errorClass` must hold nothing that needs escaping.
std::string Failure(std::string_view errorClass, std::u16string_view message) {
    return std::string(R"({"ok":false,"error":")") + std::string(errorClass) + R"(","message":)" +
           JsonStringLiteral(message) + "}";
}

// Each known op returns from its own branch, so the final throw is reached only for an unknown
// one. An engine error becomes an answer under its own class name, while BadRequest goes on to the
// caller.
std::string Answer(const json& request, NumberSeparators marksInForce) {
    if (!request.is_object())
        throw BadRequest("a request must be a JSON object");
    const std::string op = Utf16ToUtf8(StringField(request, "op"));
    try {
        if (op == "parse") {
            const std::u16string text = StringField(request, "text");
            // Parsing looks only at the decimal mark, so the fixed grouping mark has no effect on
            // the value.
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
            // All the fields are read before the calculation starts, so a missing "c" is reported
            // as BadRequest even when "b" is not a number.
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
    throw BadRequest("unknown op \"" + op + "\"");
}

}  // namespace

// The surrogates must be replaced before json::parse sees the line. An empty line is no JSON and
// gets a BadRequest answer like other unreadable text.
std::string AnswerRequestLine(std::string_view line, NumberSeparators marksInForce) {
    try {
        const json request = json::parse(ReplaceSurrogatesByStandIns(line));
        return Answer(request, marksInForce);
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
    // `out` is tested before the next line is read, so no further request is consumed once a write
    // has failed.
    while (out && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The flush lets a caller that waits for each answer before sending its next request carry
        // on.
        out << AnswerRequestLine(line, marksInForce()) << '\n' << std::flush;
    }
}

}  // namespace pendulix::cli
