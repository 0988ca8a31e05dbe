#pragma once

// The window and game built as main.cpp builds them, shown on the offscreen
// platform, with the beep counted instead of sounded. Clicks go to the
// top-level window at a point, so Qt picks the control under it.

#include "game/game.h"
#include "window/form1.h"

#include <QTest>

struct GameWindow {
    Form1 form;
    Game game{form};
    int beeps = 0;

    GameWindow()
    {
        form.setBeeper([this] { ++beeps; });
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("the game window was not exposed");
    }

    QPoint centreOf(const QWidget *control) const
    {
        return control->mapTo(&form, control->rect().center());
    }

    void clickAt(QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(form.windowHandle(), button, {}, point);
    }
    void click(const QWidget *control) { clickAt(centreOf(control)); }

    // A press on one control released over another.
    void drag(const QWidget *from, const QWidget *to)
    {
        QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, centreOf(from));
        QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, centreOf(to));
    }

    void setUp(const QString &number)
    {
        form.Text1->setText(number);
        click(form.Command1);
    }
    void pick(int symbol) { click(form.Picture2[symbol - 1]); }
    void clickCell(int cell) { click(form.Picture1[cell]); }
};
