// The error reports of the engine. The class tells the kind of failure; the message is what the
// user reads in the error box.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace pendulix {

class Exception : public std::exception {
  public:
    explicit Exception(std::u16string message);
    // Copies share the texts, so that copying a report (as throwing and std::exception_ptr do)
    // never throws; there is no move that would leave a report without them.
    Exception(const Exception&) noexcept = default;
    Exception& operator=(const Exception&) noexcept = default;

    // The message exactly as the user reads it, every UTF-16 code unit of a quoted text kept.
    const std::u16string& Message() const noexcept { return texts_->Message; }
    // The class name as users of the command-line program see it ("EConvertError", ...).
    virtual const char* ClassName() const noexcept { return "Exception"; }
    // The message in UTF-8, for callers that know only std::exception; a lone surrogate of a
    // quoted text, which UTF-8 cannot hold, reads U+FFFD here.
    const char* what() const noexcept override { return texts_->Utf8Message.c_str(); }

  private:
    struct Texts {
        std::u16string Message;
        std::string Utf8Message;
    };
    std::shared_ptr<const Texts> texts_;
};

// Formatters of different versions lay out a class inside a macro differently: kept as written.
// clang-format off
#define PENDULIX_EXCEPTION_CLASS(Name, Base)                              \
    class Name : public Base {                                            \
      public:                                                             \
        using Base::Base;                                                 \
        const char* ClassName() const noexcept override { return #Name; } \
    }
// clang-format on

PENDULIX_EXCEPTION_CLASS(EConvertError, Exception);
PENDULIX_EXCEPTION_CLASS(EAbort, Exception);
PENDULIX_EXCEPTION_CLASS(EExternal, Exception);
PENDULIX_EXCEPTION_CLASS(EMathError, EExternal);
PENDULIX_EXCEPTION_CLASS(EInvalidOp, EMathError);
PENDULIX_EXCEPTION_CLASS(EZeroDivide, EMathError);
PENDULIX_EXCEPTION_CLASS(EOverflow, EMathError);
PENDULIX_EXCEPTION_CLASS(EUnderflow, EMathError);

#undef PENDULIX_EXCEPTION_CLASS

// The program's fixed messages.
inline constexpr std::u16string_view InvalidFloatValueTemplate =
    u"'%s' is not a valid floating point value";
inline constexpr std::u16string_view InvalidOpMessage = u"Invalid floating point operation";
inline constexpr std::u16string_view ZeroDivideMessage = u"Floating point division by zero";
inline constexpr std::u16string_view OverflowMessage = u"Floating point overflow";

}  // namespace pendulix
