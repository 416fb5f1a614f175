// X = B × C ÷ A for the three numbers on the command line, with the default marks.
#include <iostream>

#include <pendulix/calculate.h>
#include <pendulix/exceptions.h>
#include <pendulix/utf8.h>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: fourth_proportional A B C\n";
        return 2;
    }
    try {
        const std::u16string x = pendulix::CalculateFourthProportional(
            pendulix::Utf8ToUtf16(argv[1]), pendulix::Utf8ToUtf16(argv[2]),
            pendulix::Utf8ToUtf16(argv[3]), pendulix::DefaultNumberSeparators);
        std::cout << pendulix::Utf16ToUtf8(x) << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
