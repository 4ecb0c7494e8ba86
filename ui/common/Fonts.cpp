#include "Fonts.h"

#include <QWidget>

namespace pelvarin {

QStringList japaneseFontFamilies()
{
    // One order on every platform. Where the window font is missing, the next choice is a Japanese Gothic
    // the machine ships with: Windows' own UI fonts (Meiryo since Vista, Yu Gothic since 8.1), then the free
    // Gothic fonts of Linux distributions. IPAPGothic comes before Noto Sans CJK JP: like "ＭＳ Ｐゴシック"
    // its lines are about one em high, so the two-line captions drawn for that font keep both lines, where Noto's
    // lines, nearly half as high again, lose the bottom of the second. A Windows program under Wine sees the
    // Linux fonts and follows the same order.
    return {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),  QStringLiteral("Meiryo UI"),
            QStringLiteral("Yu Gothic UI"),    QStringLiteral("Meiryo"),      QStringLiteral("MS UI Gothic"),
            QStringLiteral("MS Gothic"),       QStringLiteral("IPAPGothic"),  QStringLiteral("Noto Sans CJK JP"),
            QStringLiteral("Noto Sans JP"),    QStringLiteral("IPAexGothic"), QStringLiteral("IPAGothic"),
            QStringLiteral("Hiragino Sans"),   QStringLiteral("VL PGothic"),  QStringLiteral("TakaoPGothic")};
}

void applyJapaneseFonts(QWidget* widget)
{
    const QStringList families = japaneseFontFamilies();
    auto apply = [&](QWidget* w) {
        QFont font = w->font();
        font.setFamilies(families);
        w->setFont(font);
    };
    apply(widget);
    for (QWidget* child : widget->findChildren<QWidget*>())
        apply(child);
}

} // namespace pelvarin
