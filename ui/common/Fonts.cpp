#include "Fonts.h"

#include <QWidget>

namespace pelvarin {

QStringList japaneseFontFamilies()
{
    return {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),    QStringLiteral("Noto Sans CJK JP"),
            QStringLiteral("Noto Sans JP"),    QStringLiteral("IPAPGothic"),    QStringLiteral("IPAexGothic"),
            QStringLiteral("IPAGothic"),       QStringLiteral("Hiragino Sans"), QStringLiteral("Yu Gothic UI"),
            QStringLiteral("Meiryo"),          QStringLiteral("VL PGothic"),    QStringLiteral("TakaoPGothic")};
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
