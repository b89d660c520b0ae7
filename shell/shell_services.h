#pragma once
// The windows and devices that the commands call, as one bundle: the program
// fills it with its Qt windows, a test with fakes.
class FileDialog;
class InputFormWindow;
class MessageBox;
class OutputWindow;
class ProgramLauncher;
class Sound;

struct ShellServices {
    MessageBox& Box;
    OutputWindow& Out;
    FileDialog& Dialog;
    Sound& Snd;
    ProgramLauncher& Launcher;
    InputFormWindow& Form;
};
