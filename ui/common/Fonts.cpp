#include "Fonts.h"

#include <QWidget>

namespace pelvarin {

QStringList japaneseFontFamilies()
{
    // Where the window font is missing, the next choice is a Japanese Gothic the machine ships with: on
    // Windows its own UI fonts (Meiryo since Vista, Yu Gothic since 8.1), elsewhere the free CJK families of
    // Linux distributions and the Mac's Hiragino. The other platforms' families follow, for machines that
    // have them installed by hand.
    const QStringList windows = {QStringLiteral("Meiryo UI"), QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo"),
                                 QStringLiteral("MS UI Gothic"), QStringLiteral("MS Gothic")};
    const QStringList others = {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans JP"),
                                QStringLiteral("IPAPGothic"),       QStringLiteral("IPAexGothic"),
                                QStringLiteral("IPAGothic"),        QStringLiteral("Hiragino Sans"),
                                QStringLiteral("VL PGothic"),       QStringLiteral("TakaoPGothic")};
    QStringList families = {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic")};
#ifdef Q_OS_WIN
    families << windows << others;
#else
    families << others << windows;
#endif
    return families;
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
