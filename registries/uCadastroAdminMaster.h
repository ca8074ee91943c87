#pragma once

class TFuncionario;
class TLoginAcesso;

// Registers the AdminMaster: the employee (person, natural-person and employee rows), the
// AdminMaster record naming it and the login, which gets the employee as owner. One transaction:
// on failure nothing is left behind and both objects keep the keys they had, so registering
// again never creates a second person. The cause of a failure is in UltimaFalha() (uErros.h).
bool RegistrarAdminMaster(TFuncionario &funcionario, TLoginAcesso &login);
