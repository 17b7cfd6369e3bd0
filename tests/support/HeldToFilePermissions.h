#pragma once

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, the calling thread is held to the permission bits of files and folders as a
// user other than root is, so that tests running as root can meet a file they may not read or a
// folder they may not write into. It sets aside the capabilities that let root pass those bits
// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) and gives them back at the end. Capabilities belong to
// one thread: the code under test must run on the thread that made this.
class HeldToFilePermissions {
public:
    HeldToFilePermissions()
    {
        if (syscall(SYS_capget, &m_header, m_saved) != 0) {
            ADD_FAILURE() << "the capabilities of this thread cannot be read";
            return;
        }
        __user_cap_data_struct held[2] = {m_saved[0], m_saved[1]};
        held[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        m_held = syscall(SYS_capset, &m_header, held) == 0;
        if (!m_held)
            ADD_FAILURE() << "root's access past the permission bits cannot be set aside";
    }
    ~HeldToFilePermissions()
    {
        if (m_held)
            syscall(SYS_capset, &m_header, m_saved);
    }
    HeldToFilePermissions(const HeldToFilePermissions&) = delete;
    HeldToFilePermissions& operator=(const HeldToFilePermissions&) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
    bool m_held = false;
};
