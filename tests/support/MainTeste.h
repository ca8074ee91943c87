#pragma once

// The main() of every test program: TAVOLITE_TEST_MAIN(TestClass) at the end of the test file.

#include <QTest>

// Sets the process up as the program does (locale, isolated XDG folders, scripted answers).
void PrepararProcessoTeste();

// Prepares the process, makes the application object with the scripted message-box answers
// and runs the tests (executar makes the test object and runs its slots).
int ExecutarTestes(int argc, char *argv[], int (*executar)(int argc, char *argv[]));

#define TAVOLITE_TEST_MAIN(TestObject)                                                                                 \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return ExecutarTestes(argc, argv, [](int argc_, char *argv_[]) {                                               \
            TestObject tc;                                                                                             \
            return QTest::qExec(&tc, argc_, argv_);                                                                    \
        });                                                                                                            \
    }
