/*
 * Maps error numbers to their fixed descriptions, builds and throws RuntimeError from them, and
 * wraps division, remainder and index checks so that a zero divisor or an out-of-range index
 * becomes a thrown error. describeError on an exception goes the other way and turns any caught
 * failure back into the words a box shows.
 */
#include "platform/text/RuntimeError.h"

#include <cmath>
#include <new>

namespace text {

std::string describeError(int number) {
    switch (number) {
    case err::Overflow: return "オーバーフローしました。";
    case err::Subscript: return "インデックスが有効範囲にありません。";
    case err::DivisionByZero: return "0 で除算しました。";
    case err::TypeMismatch: return "型が一致しません。";
    case err::FileNotFound: return "ファイルが見つかりません。";
    case err::DiskFull: return "ディスクの空き容量が不足しています。";
    case err::PermissionDenied: return "書き込みできません。";
    case err::PathNotFound: return "パスが見つかりません。";
    default: return {};
    }
}

std::string describeError(const std::exception& failure) {
    // A RuntimeError answers with its own Description, which may be longer than the number's
    // standard text, as errorAt's is.
    if (const auto* runtime = dynamic_cast<const RuntimeError*>(&failure)) return runtime->Description;
    if (dynamic_cast<const std::bad_alloc*>(&failure)) return "メモリが不足しています。";
    return failure.what();
}

RuntimeError::RuntimeError(int number, std::string description)
    : std::runtime_error(description), Number(number), Description(std::move(description)) {}

// An unknown number still gets an error with that number, but with an empty description.
RuntimeError::RuntimeError(int number) : RuntimeError(number, describeError(number)) {}

void raise(int number) { throw RuntimeError(number); }

RuntimeError errorAt(int number, const std::string& path) {
    // Only builds the error; the caller throws it. The text is the standard description, then
    // CRLF, then the path.
    return RuntimeError(number, describeError(number) + "\r\n" + path);
}

double divide(double a, double b) {
    if (b == 0) raise(err::DivisionByZero);
    return a / b;
}

long long intDivide(long long a, long long b) {
    if (b == 0) raise(err::DivisionByZero);
    return a / b;
}

long long intMod(long long a, long long b) {
    if (b == 0) raise(err::DivisionByZero);
    return a % b;
}

void checkIndex(long long index, long long lower, long long upper) {
    // Both bounds are inclusive: with lower 1 and upper 3, indexes 1 to 3 pass, while 0 and 4
    // raise Subscript.
    if (index < lower || index > upper) raise(err::Subscript);
}

} // namespace text
