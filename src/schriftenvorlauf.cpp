#include "schriftenvorlauf.h"

#include <fontconfig/fontconfig.h>

// FcInit is thread-safe and loads the configuration once per process; Qt's font database takes the
// same configuration afterwards.
Schriftenvorlauf::Schriftenvorlauf()
    : m_thread([] { FcInit(); })
{
}

Schriftenvorlauf::~Schriftenvorlauf()
{
    abwarten();
}

void Schriftenvorlauf::abwarten()
{
    if (m_thread.joinable())
        m_thread.join();
}
