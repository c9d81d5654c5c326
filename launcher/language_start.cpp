#include "language_start.h"

using namespace frame;

namespace launcher {

namespace {
enum class Focus { Back, Start };

struct StartRow {
    const char* screen;
    int backLeft, backTop;   // Command1
    int startLeft, startTop; // Command2
    const char* fileName;    // the course program that the start button starts
    Focus focus;             // the button that holds the focus when the screen opens
};

const StartRow rows[] = {
    {"Form2", 9240, 6840, 11640, 6840, "Kelvora_uzb.exe", Focus::Start},  // Uzbek
    {"Form3", 9480, 6960, 11880, 6960, "Kelvora_qq.exe", Focus::Back},    // Karakalpak
    {"Form4", 9360, 6960, 11760, 6960, "Kelvora_qaz.exe", Focus::Start},  // Kazakh
    {"Form5", 9360, 6960, 11760, 6960, "Kelvora_rus.exe", Focus::Back},   // Russian
    {"Form6", 9240, 6840, 11640, 6840, "Kelvora_turkm.exe", Focus::Back}, // Turkmen
};

const StartRow& rowOf(const char* screen)
{
    for (const StartRow& r : rows)
        if (qstrcmp(r.screen, screen) == 0)
            return r;
    qFatal("no start screen row for %s", screen);
}
} // namespace

LanguageStartScreen::LanguageStartScreen(Program& program, const char* name) : Screen(program, name)
{
    const StartRow& r = rowOf(name);
    fileName_ = QString::fromLatin1(r.fileName);
    const int backTab = r.focus == Focus::Back ? 0 : 1;
    design_ = Design{form().withPicture("launcher/motto"),
                     {
                         button("Command1", r.backLeft, r.backTop, 1935, 615).tabIndex(backTab),
                         button("Command2", r.startLeft, r.startTop, 1935, 615).tabIndex(1 - backTab),
                     }};
}

void LanguageStartScreen::wire()
{
    onClick("Command1", [this] { Command1_Click(); });
    onClick("Command2", [this] { Command2_Click(); });
}

void LanguageStartScreen::Command1_Click()
{
    switchTo("Form1", SwitchMode::Close);
}

// The launcher's only screen is closed after the start, which ends the launcher; a start that
// fails leaves this screen open with a message naming the file.
void LanguageStartScreen::Command2_Click()
{
    startProgram(fileName_);
}

} // namespace launcher
