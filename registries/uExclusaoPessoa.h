#pragma once

#include "registries/uPessoa.h"

#include <memory>

// Deleting a person from the list of one of its roles. The person holds its rows (tb_Pessoa,
// its PF or PJ row and satellites) for all its roles: removing one role while others remain
// removes only that role's row; the person goes with its last role.

// The entity of the role for the person's kind (TClientePF, TFornecedorPJ ..., TFuncionario for
// employees), keyed by the person; nullptr for caEmpresa.
std::unique_ptr<TPessoa> EntidadePapel(TTipoCad Papel, int IDPessoa);

// True when a declared reference (products, bank accounts, accounts, budgets, the AdminMaster,
// persons registered by the employee) points at the person, or when the check fails (its cause
// then in Causa, which stays empty for a real reference).
bool PessoaReferenciada(int IDPessoa, TTipoCad Papel, QString *Causa = nullptr);

// Removes the role (and, for an employee, the logins); when it was the person's last role the
// person, its PF or PJ row and its satellites go too. One transaction; false when nothing changed,
// with the cause in Causa.
bool DeletarPessoaPapel(int IDPessoa, TTipoCad Papel, QString *Causa = nullptr);
