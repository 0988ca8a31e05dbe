#pragma once

// What the program does with its command line. The game has no options of
// its own beyond --help and --version, and Qt's options (-platform,
// -qwindowtitle, -style, ...) must not reach the window, so the decision is
// made before Qt is started and Qt is given the program's name alone.

#include <QString>
#include <QStringList>

struct CommandLineVerdict
{
    enum class Action {
        Play,   // no arguments: open the window
        Print,  // --help or --version: print text on standard output
        Refuse, // anything else: one line on standard error
    };
    Action action = Action::Play;
    QString text;       // what to print, ending in a line break; empty for Play
    int exitStatus = 0; // the program's exit status for Print and Refuse
};

// arguments: the command line after the program's name.
CommandLineVerdict readCommandLine(const QStringList &arguments);
