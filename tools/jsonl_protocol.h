// The JSON Lines protocol of `pendulix-cli --jsonl`: one request object a line, one answer
// object a line.
//   {"op":"parse","text":T,"decimal":D}
//   {"op":"format","hex":"SSSS MMMMMMMMMMMMMMMM","decimal":D,"grouping":G}
//   {"op":"calc","a":A,"b":B,"c":C[,"decimal":D,"grouping":G]}
//   {"op":"separators"}  ->  {"ok":true,"decimal":D,"grouping":G}, the marks in force
// Strings may hold any UTF-16 code unit, lone surrogates included.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include <pendulix/number_separators.h>

namespace pendulix::tools {

// The longest request line answered, in bytes without its line break. A program that another
// feeds must not be brought down by one line: a longer one is read and dropped as it comes, never
// held whole, and gets one BadRequest answer.
inline constexpr std::size_t MaxRequestLineBytes = 16 * 1024 * 1024;

// A BadRequest message quotes at most this many code units of what it could not read.
inline constexpr std::size_t MaxQuotedRequestLength = 80;

// The answer line (without its line break) for one request line. Never throws: a request that
// cannot be read gets {"ok":false,"error":"BadRequest",...}, whose message quotes at most a short
// head of the text it could not read. Marks a calc request leaves out are
// taken from `marksInForce`, and so is the answer to a separators request.
std::string AnswerRequestLine(std::string_view line, NumberSeparators marksInForce);

// Answers every line of `in` on `out`, one line each, in order, flushed after each; the marks in
// force are asked for anew for every request. A trailing carriage return is not part of a line.
// A line longer than MaxRequestLineBytes is answered
//   {"ok":false,"error":"BadRequest","message":"request line longer than 16777216 bytes"}
// and the next line as usual. Stops at the first answer that cannot be written, leaving `out`
// failed, or at a read that failed, leaving `in` bad.
void AnswerRequestLines(std::istream& in, std::ostream& out, NumberSeparators (*marksInForce)());

}  // namespace pendulix::tools
