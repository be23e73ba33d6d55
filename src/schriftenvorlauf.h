#pragma once

#include <thread>

// Reading the system's font configuration takes several milliseconds and would otherwise happen when
// the first window lays out its first text. Started at the top of main, it runs on a thread of its
// own while start-up builds the application, loads the translations and opens the database.
// abwarten() (or the destructor) joins the thread; call it before the first window is built, so that
// the window finds the configuration ready instead of reading it a second time alongside.
class Schriftenvorlauf
{
public:
    Schriftenvorlauf();
    ~Schriftenvorlauf();
    Schriftenvorlauf(const Schriftenvorlauf &) = delete;
    Schriftenvorlauf &operator=(const Schriftenvorlauf &) = delete;

    void abwarten();

private:
    std::thread m_thread;
};
