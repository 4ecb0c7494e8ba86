// The floor for the window program's start-up: a bare Qt Widgets window with one Japanese caption,
// so the toolkit, the platform plugin and a Japanese font are all loaded, and nothing else.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("単位グループ"));
    window.setWindowTitle(QStringLiteral("Pelvarin"));
    window.resize(299, 272);
    window.show();
    return app.exec();
}
