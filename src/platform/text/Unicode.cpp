/*
 * Decodes UTF-8 through QString and classifies code points with QChar's Unicode tables, so callers
 * need no Qt types.
 */
#include "platform/text/Unicode.h"

#include <QString>

namespace tindral::unicode {
namespace {

QString decode(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

std::u32string codePoints(std::string_view utf8) {
    return decode(utf8).toStdU32String();
}

std::size_t utf16Length(std::string_view utf8) {
    // QString stores UTF-16, so a code point above U+FFFF counts as two: U+1F600 has length 2 here
    // but is one element in codePoints().
    return static_cast<std::size_t>(decode(utf8).size());
}

bool isWhiteSpace(char32_t c) {
    return QChar::isSpace(c);
}

bool isLetterOrDigit(char32_t c) {
    return QChar::isLetter(c) || QChar::isDigit(c);
}

bool isWordCharacter(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return isLetterOrDigit(c) || category == QChar::Mark_NonSpacing || category == QChar::Punctuation_Connector;
}

} // namespace tindral::unicode
