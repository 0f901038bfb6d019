#include <QApplication>

#include "Application.h"
#include "FrmMain.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    try {
        TFormMain form;
        FormMain = &form;
        form.show();
        QApplication::exec();
    } catch (...) {
        // What escaped the event loop: shown, and the program ends normally.
        orvant::ShowCurrentException();
    }
    return 0;
}
