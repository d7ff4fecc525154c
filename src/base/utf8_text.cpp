/*
 * Each function hands its bytes to a Qt string type and returns a fresh std::string, with no state
 * kept between calls. All but the percent-encoding decode to UTF-16 first.
 */
#include "base/utf8_text.h"

#include <QRegularExpression>
#include <QString>

namespace base {

std::string Utf8Repaired(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()))
        .toUtf8()
        .toStdString();
}

std::string Utf8Lower(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .toLower()
        .toUtf8()
        .toStdString();
}

bool Utf8FullMatch(std::string_view pattern, std::string_view text) {
    // The anchors wrap the pattern as one group, so both branches of "a|ab" must span the text:
    // "ab" matches, "abc" does not.
    const QRegularExpression expression(QRegularExpression::anchoredPattern(
        QString::fromUtf8(pattern.data(), static_cast<qsizetype>(pattern.size()))));
    return expression.isValid() &&
           expression.match(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))
               .hasMatch();
}

std::string PercentEncoded(std::string_view bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))
        .toPercentEncoding()
        .toStdString();
}

}  // namespace base
