#pragma once

// Every general test-support piece at once. A test includes the small headers it uses instead
// (MainTeste.h, RespostasTeste.h, PastaTeste.h, BancoTeste.h): this one brings the message box
// and application headers with it, so its tests rebuild whenever those change.

#include "core/uAplicacao.h"
#include "core/uKVMsgBox.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
