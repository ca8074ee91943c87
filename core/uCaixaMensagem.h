#pragma once

#include "core/uKVMsgBox.h"

#include <memory>

class QMessageBox;

// The box TKVMsgBox::Msg shows the user, not yet shown: the kind's icon and buttons, wide
// enough for the whole title the window manager shows, centred on the window the user sees.
std::unique_ptr<QMessageBox> CriarCaixaMensagem(const QString &titulo, const QString &mensagem, TCVTipoMsg tipo);
