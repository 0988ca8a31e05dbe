#pragma once

// The events of the window, each routed to one handler. The window calls
// these; the game implements them. Array events carry the member's index.
class Form1Events
{
public:
    virtual ~Form1Events() = default;

    virtual void Form1_Load() = 0;
    virtual void Timer1_Timer() = 0;
    virtual void Command1_Click() = 0;
    virtual void Command2_Click() = 0;
    virtual void Command3_Click() = 0;
    virtual void Command4_Click() = 0;
    virtual void Picture1_Click(int index) = 0;
    virtual void Picture2_MouseDown(int index) = 0;
    virtual void Picture2_Click(int index) = 0;
};
