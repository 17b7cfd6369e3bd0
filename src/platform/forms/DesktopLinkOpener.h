#pragma once

#include "platform/OpenLink.h"

// The desktop's associated programs (xdg-open and its kind), through QDesktopServices.
class DesktopLinkOpener final : public LinkOpener {
public:
    bool open(const QString& target, bool isFile) override;
};
