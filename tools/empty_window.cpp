// The yardstick of the start-up measurement (bench/startup.sh): an empty Qt Widgets dialog of the main
// window's size, built and started the way the program is, without anything of the program in it.
#include <QApplication>
#include <QDialog>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog window;
    window.setWindowTitle(QStringLiteral("empty"));
    window.resize(1124, 628);
    window.setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    return window.exec();
}
