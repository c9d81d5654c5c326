// Find the extra number: the five odd or the five even numbers stand shuffled on their places
// among one number of the other kind, which the pupil clicks. After a click only the clicked
// place still answers, until again draws a new task.
#include "gymnastics_rules.h"
#include "gymnastics_screen.h"

#include <QApplication>

using namespace frame;
using namespace exercise;

namespace puzzle {

class Form22 : public GymnasticsScreen {
    SCREEN(Form22, GymnasticsScreen)

    static inline const VerdictPicture verdict{"Image2", "Image3"}; // sun, cloud
    static inline const HiddenValueLabel keptParity{"Label11"};
    static QString place(int k) { return QStringLiteral("Label%1").arg(k); }

    static Design make(Lang lang)
    {
        const auto number = [](int k, int left, int top) {
            return label(place(k), left, top, 1095, 1095).color(0x000000FF).clear().centred().times().font(50.25, true);
        };
        const bool karakalpak = lang == Lang::Karakalpak;
        const int buttonTop = karakalpak ? 6240 : 6720;
        const QPoint sun = lang == Lang::Turkmen ? QPoint(360, 1440) : QPoint(480, 240);
        const QPoint cloud = lang == Lang::Turkmen ? QPoint(10920, 1920) : QPoint(11280, 600);
        const QPoint title =
            byLang(lang, puzzleLangs, QPoint(1522, 360), QPoint(3787, 480), QPoint(3787, 480), QPoint(3000, 600));
        const QPoint parity = karakalpak ? QPoint(240, 7080) : QPoint(840, 4800);
        // clang-format off
        Design d{form().withPicture(karakalpak ? "course/landscape" : "course/squared"), {
            button("Command1", 8400,                      buttonTop, 2055, 615),
            button("Command3", karakalpak ? 3840 : 3360, buttonTop, 2055, 615),
            //     place left  top: odd and even places mixed in both rows
            number(1,    3360, 3720),
            number(2,    3360, 2280),
            number(3,    5160, 4200),
            number(4,    4920, 2640),
            number(5,    6480, 2280),
            number(6,    6480, 3720),
            number(7,    7800, 4320),
            number(8,    7800, 2520),
            number(9,    9600, 2400),
            number(10,   9600, 3960),
            label(keptParity.label, parity.x(), parity.y(), 1455, 735, "Label11"),
            picture("Image1", title.x(), title.y(), "gym/title_extra@"),
            picture(verdict.right, sun.x(), sun.y(), "puzzle/verdict_sun"),
            picture(verdict.wrong, cloud.x(), cloud.y(), "puzzle/verdict_cloud"),
        }};
        // clang-format on
        if (karakalpak) // water birds along the landscape's lower edge
            d.controls.insert(d.controls.end(), {
                                                    picture("Image10", 2280, 7200, "puzzle/duck"),
                                                    picture("Image4", 3960, 7200, "puzzle/duck"),
                                                    picture("Image8", 5880, 7200, "puzzle/swan"),
                                                    picture("Image5", 7920, 7080, "puzzle/duck"),
                                                    picture("Image6", 9480, 7200, "puzzle/duck"),
                                                    picture("Image7", 11520, 7200, "puzzle/duck"),
                                                });
        return d;
    }

    const Design& design() const override { return designFor<Form22>(program().edition().lang, make); }

    Buttons buttons() const override { return {.check = {}}; }

    void wire() override
    {
        GymnasticsScreen::wire();
        for (int k = 1; k <= 10; ++k)
            onClick(place(k), [this, k] { clickPlace(k); });
    }

    // The places answer no click before the first task of the visit: there is nothing to find.
    void load() override
    {
        verdict.hide(*this);
        setVisible(*this, keptParity.label, false);
        // a place that no longer answers shows its number in the platform's disabled look
        for (int k = 1; k <= 10; ++k) {
            QWidget* l = control(place(k));
            QPalette p = l->palette();
            p.setColor(QPalette::Disabled, QPalette::WindowText,
                       QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
            l->setPalette(p);
            setEnabled(*this, place(k), false);
        }
    }

    void again() override
    {
        NumberDraw draw = newDraw();
        verdict.hide(*this);
        for (int k = 1; k <= 10; ++k) {
            setEnabled(*this, place(k), true);
            setTextIn(*this, place(k), {});
        }
        const gym::ExtraTask task = gym::drawExtraTask(draw);
        keptParity.keep(*this, task.parity);
        for (int k = 1; k <= 10; ++k)
            setTextIn(*this, place(k), task.at(k) ? QString::number(task.at(k)) : QString());
    }

    // Right is the place of the number whose kind differs from the parity kept on the screen.
    // After a click the other places stop answering.
    void clickPlace(int k)
    {
        verdict.show(*this, gym::extraClickIsRight(k, !textIn(*this, place(k)).isEmpty(), keptParity.read(*this)));
        for (int other = 1; other <= 10; ++other)
            if (other != k)
                setEnabled(*this, place(other), false);
    }
};

REGISTER_SCREEN("puzzle", Form22);

} // namespace puzzle
