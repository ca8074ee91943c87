#pragma once

// Person kind and registry role, shared by the person classes and their forms.
enum TCVTipoPessoa { tpPF, tpPJ };

// The role a person is registered in; caEmpresa (the own company) has no role table.
enum TTipoCad { caFornecedor, caCliente, caFuncionario, caFabricante, caEmpresa };
