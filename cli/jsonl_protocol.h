// The JSON Lines protocol of `pendulix-cli --jsonl`: one request object a line, one answer
// object a line.
//   {"op":"parse","text":T,"decimal":D}
//   {"op":"format","hex":"SSSS MMMMMMMMMMMMMMMM","decimal":D,"grouping":G}
//   {"op":"calc","a":A,"b":B,"c":C[,"decimal":D,"grouping":G]}
//   {"op":"separators"}  ->  {"ok":true,"decimal":D,"grouping":G}, the marks in force
// Strings may hold any UTF-16 code unit, lone surrogates included.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include <pendulix/number_separators.h>

namespace pendulix::cli {

// The answer line (without its line break) for one request line. Never throws: a request that
// cannot be read gets {"ok":false,"error":"BadRequest",...}. Marks a calc request leaves out are
// taken from `marksInForce`, and so is the answer to a separators request.
std::string AnswerRequestLine(std::string_view line, NumberSeparators marksInForce);

// Answers every line of `in` on `out`, one line each, in order, flushed after each; the marks in
// force are asked for anew for every request. A trailing carriage return is not part of a line.
// Stops at the first answer that cannot be written, leaving `out` failed.
void AnswerRequestLines(std::istream& in, std::ostream& out, NumberSeparators (*marksInForce)());

}  // namespace pendulix::cli
