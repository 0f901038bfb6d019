// Times Memo1 of the real window (offscreen) on files of random bytes at
// 16 a line, 1, 32 and 1024 MiB (or the sizes in MiB given as arguments):
// - the file read alone, as a baseline;
// - Load (the dialog answered at once) to the first lines painted;
// - Ctrl+End to painted;
// - the scroll bar's thumb dragged to several places, each to painted
//   (the slowest shown);
// - Save, against `bin2db -o` of the same file, and whether their files
//   are the same;
// - Copy all, and the clipboard's text written out when it is asked for
//   (up to 64 MiB files; beyond, its UTF-16 copy alone would not fit);
// - the peak resident memory above what the process held before each
//   file: while it is loaded, shown and scrolled, and in all.
// Goals: first lines within 0.3 s of the file read; Ctrl+End and drags
// within 50 ms; the peak within the file's size and 64 MiB; Save within
// 1.5 times bin2db -o; Copy all of 32 MiB within 2 s.
//
// Usage: text_area_bench [MIB...]; BIN2DB names bin2db (else the one
// built beside this).
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "tests/support/ModalWatcher.h"
#include "ui/FrmMain.h"
#include "ui/OpenDialog.h"
#include "ui/TextAreaWidget.h"

namespace {

long StatusKiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key + ":"))
            return std::stol(line.substr(key.size() + 1));
    return 0;
}

void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double Ms(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

template <class Work>
double Time(Work work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return Ms(timer);
}

QByteArray HashOf(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<qint64> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(QByteArray(argv[i]).toLongLong());
    if (sizes.empty())
        sizes = {1, 32, 1024};
    const QString bin2db = qEnvironmentVariableIsSet("BIN2DB")
                               ? qEnvironmentVariable("BIN2DB")
                               : QDir(QCoreApplication::applicationDirPath()).filePath("../cli/bin2db");
    QTemporaryDir dir;

    TFormMain form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    orvant::TextAreaWidget* const memo = form.Memo1;
    {
        // The first file dialog of a process loads what every later one
        // reuses; a user pays that once.
        ModalWatcher watcher;
        form.OpenDialog1->Execute({});
    }

    std::printf("%-9s %8s %9s %9s %9s %9s %9s %9s %6s %9s %10s %9s %9s\n", "size", "read ms", "first ms",
                "after rd", "Ctrl+End", "drag max", "save ms", "bin2db ms", "same", "copy ms", "paste ms",
                "peak MiB", "all MiB");
    for (const qint64 mib : sizes) {
        const QString path = dir.filePath("input.bin");
        {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return 1;
            std::mt19937_64 rng(static_cast<unsigned long long>(mib));
            std::vector<std::uint64_t> block(std::size_t{1} << 17);  // 1 MiB
            for (qint64 m = 0; m < mib; ++m) {
                std::generate(block.begin(), block.end(), rng);
                file.write(reinterpret_cast<const char*>(block.data()), static_cast<qint64>(block.size() * 8));
            }
        }
        memo->Clear();
        QCoreApplication::processEvents();

        const double readMs = Time([&] {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                (void)file.readAll();
        });

        ResetPeak();
        const long base = StatusKiB("VmRSS");
        form.Edit1->setText("16");
        ModalWatcher watcher;
        watcher.answer = path;
        const double firstMs = Time([&] {
            QTest::mouseClick(form.Button1, Qt::LeftButton);
            memo->viewport()->repaint();
        });
        if (memo->lineCount() != static_cast<std::uint64_t>(mib) * (1 << 16) + 1 || !watcher.messages.isEmpty())
            return std::fprintf(stderr, "the Load command did not show the file\n"), 1;

        const double endMs = Time([&] {
            QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
            memo->viewport()->repaint();
        });
        double dragMs = 0;
        QScrollBar* const bar = memo->verticalScrollBar();
        for (const double place : {0.37, 0.81, 0.05, 0.5, 0.999}) {
            dragMs = std::max(dragMs, Time([&] {
                bar->setSliderDown(true);
                bar->setSliderPosition(static_cast<int>(bar->maximum() * place));
                bar->setSliderDown(false);
                memo->viewport()->repaint();
            }));
        }
        const double shownPeak = static_cast<double>(StatusKiB("VmHWM") - base) / 1024.0;

        const QString saved = dir.filePath("window.asm");
        watcher.answer = saved;
        const double saveMs = Time([&] { form.Action(orvant::menu::Command::Save)->trigger(); });
        const QString written = dir.filePath("bin2db.asm");
        QProcess process;
        const double bin2dbMs = Time([&] {
            process.start(bin2db, {"-n", "16", "-o", written, path});
            process.waitForFinished(-1);
        });
        const bool same = process.exitCode() == 0 && HashOf(saved) == HashOf(written) && !HashOf(saved).isEmpty();
        QFile::remove(saved);
        QFile::remove(written);

        double copyMs = -1, pasteMs = -1;
        if (watcher.messages.isEmpty()) {
            copyMs = Time([&] { form.Action(orvant::menu::Command::CopyAll)->trigger(); });
            if (mib <= 64 && watcher.messages.isEmpty())
                pasteMs = Time([&] {
                    if (QGuiApplication::clipboard()->text().size() != static_cast<qsizetype>(memo->Buffer().Size()))
                        std::fprintf(stderr, "the clipboard's text is not the area's\n");
                });
            QGuiApplication::clipboard()->clear();
        }
        const double allPeak = static_cast<double>(StatusKiB("VmHWM") - base) / 1024.0;
        std::printf("%-9s %8.1f %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f %6s %9.1f %10.1f %9.1f %9.1f\n",
                    (std::to_string(mib) + " MiB").c_str(), readMs, firstMs, firstMs - readMs, endMs, dragMs, saveMs,
                    bin2dbMs, same ? "yes" : "NO", copyMs, pasteMs, shownPeak, allPeak);
        for (const QString& message : watcher.messages)
            std::printf("  message: %s\n", qPrintable(message));
        std::fflush(stdout);
        memo->Clear();
        QFile::remove(path);
    }
    return 0;
}
