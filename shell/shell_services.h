#pragma once
// The windows and devices that the commands call, as one bundle: the program
// fills it with its Qt windows, a test with fakes.
class FileDialog;
class InputFormWindow;
class MessageBox;
class OutputWindow;
class ProgramLauncher;
class Sound;
class MainWindow;
struct RunState;
struct ShellServices;

// What the input form does once the user has accepted it, chosen by the
// descriptor's purpose. The program's top floor gives it, because only the
// program knows every feature that asks for values.
using InputFormContinuation = void (*)(RunState& state, ShellServices& services, MainWindow& caller);

struct ShellServices {
    MessageBox& Box;
    OutputWindow& Out;
    FileDialog& Dialog;
    Sound& Snd;
    ProgramLauncher& Launcher;
    InputFormWindow& Form;
    InputFormContinuation Continue;
};
