// The error reports of the engine. The class tells the kind of failure; the message is what the
// user reads in the error box.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace pendulix {

class Exception : public std::exception {
  public:
    explicit Exception(std::u16string message) : message_(std::move(message)) {}

    const std::u16string& Message() const noexcept { return message_; }
    // The class name as users of the command-line companion see it ("EConvertError", ...).
    virtual const char* ClassName() const noexcept { return "Exception"; }
    // Plain ASCII fallback for std::exception users; the message itself is UTF-16.
    const char* what() const noexcept override { return ClassName(); }

  private:
    std::u16string message_;
};

#define PENDULIX_EXCEPTION_CLASS(Name, Base)                              \
    class Name : public Base {                                            \
      public:                                                             \
        using Base::Base;                                                 \
        const char* ClassName() const noexcept override { return #Name; } \
    }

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
