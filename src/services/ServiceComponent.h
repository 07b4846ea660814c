#pragma once
// A component told how each remote-configuration fetch went, on the main thread.
#include "engine/core/GameObject.h"

namespace ff {

class ServiceComponent : public Component {
public:
    virtual void FetchCompleteHandle(bool success) = 0;
};

}  // namespace ff
