/*
 * Declares the Qt launcher that starts a named program detached from this one.
 */
#pragma once
#include "platform/program_launcher.h"

class QtProgramLauncher : public ProgramLauncher {
public:
    bool Start(const std::string& path) override;
};
