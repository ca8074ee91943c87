#pragma once

#include "core/uKVORM.h"

#include <QString>
#include <functional>

class QWidget;

// The record naming which person is the AdminMaster: the principal user, who holds every right.
// The newest row (highest ID) counts. The person and employee rows of the AdminMaster are
// written by the registration dialog (registries), which saves this record beside them.
class TAdminMaster : public TKVORM
{
public:
    int ID = 0;
    int PessoaID = 0; // tb_Pessoa id of the AdminMaster

    const TEntidade &Entidade() const override { return Definicao(); }
    static const TEntidade &Definicao();

    // tb_Pessoa id of the AdminMaster; 0 when none was registered yet.
    static int AdminMaster();
    // Hands the role from AtualAdmin to NovoAdmin (person ids). False when the engine refused.
    static bool TransferirAdmin(int AtualAdmin, int NovoAdmin);
};

// Opens the AdminMaster registration dialog (which lives with the person registries) and answers
// true when the AdminMaster was registered. The registries install it at start-up.
using TAbrirCadAdminMaster = std::function<bool(QWidget *pai)>;
void DefinirCadastroAdminMaster(TAbrirCadAdminMaster abrir);
// False (nothing registered) while no dialog was installed.
bool ExecutarCadastroAdminMaster(QWidget *pai);
