-- Tables that reference persons but belong to later parts of the system (products, accounts,
-- budgets, person satellites and auxiliary tables). Only the columns the person checks read are
-- here, so that the reference checks and phone listings work now. Each later part defines its
-- full table in its own schema file (which runs first) and removes the line from here.
CREATE TABLE IF NOT EXISTS tb_Conta_Bancaria (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    bancoID INTEGER,
    pessoaID INTEGER,
    agencia TEXT,
    conta TEXT,
    titular TEXT,
    cpfCNPJ TEXT
);
CREATE INDEX IF NOT EXISTS ix_Conta_Bancaria_pessoaID ON tb_Conta_Bancaria (pessoaID);

CREATE TABLE IF NOT EXISTS tb_Telefone_Pessoa (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    pessoaID INTEGER,
    ddNumero TEXT,
    telefone TEXT,
    tipoTelefoneID INTEGER,
    tipoOperadoraID INTEGER
);
CREATE INDEX IF NOT EXISTS ix_Telefone_Pessoa_pessoaID ON tb_Telefone_Pessoa (pessoaID);

CREATE TABLE IF NOT EXISTS tb_Tipo_Telefone (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    descricaoTipo TEXT
);

CREATE TABLE IF NOT EXISTS tb_Operadora (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    nomeOperadora TEXT
);

CREATE TABLE IF NOT EXISTS tb_Contas_Pagar (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    beneficiarioID INTEGER
);
CREATE INDEX IF NOT EXISTS ix_Contas_Pagar_beneficiarioID ON tb_Contas_Pagar (beneficiarioID);

CREATE TABLE IF NOT EXISTS tb_Contas_Receber (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    pagadorID INTEGER
);
CREATE INDEX IF NOT EXISTS ix_Contas_Receber_pagadorID ON tb_Contas_Receber (pagadorID);

-- Places of an address, read by the full-address text and the city lists.
CREATE TABLE IF NOT EXISTS tb_Pais (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    nomePais TEXT,
    nomePais_NAOACENTO TEXT
);

CREATE TABLE IF NOT EXISTS tb_Estado (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    paisID INTEGER,
    siglaUF TEXT,
    nomeEstado TEXT,
    nomeEstado_NAOACENTO TEXT
);
CREATE INDEX IF NOT EXISTS ix_Estado_paisID ON tb_Estado (paisID);

CREATE TABLE IF NOT EXISTS tb_Cidade (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    estadoID INTEGER,
    nomeCidade TEXT,
    nomeCidade_NAOACENTO TEXT
);
CREATE INDEX IF NOT EXISTS ix_Cidade_estadoID ON tb_Cidade (estadoID);

CREATE TABLE IF NOT EXISTS tb_Bairro (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    cidadeID INTEGER,
    nomeBairro TEXT,
    nomeBairro_NAOACENTO TEXT
);

CREATE TABLE IF NOT EXISTS tb_TipoLogradouro (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    descricaoLogradouro TEXT
);

CREATE TABLE IF NOT EXISTS tb_Endereco (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    tipoLogradouroID INTEGER,
    logradouro TEXT,
    logradouro_NAOACENTO TEXT,
    cidadeID INTEGER,
    bairroID INTEGER,
    cep TEXT
);

CREATE TABLE IF NOT EXISTS tb_Profissao (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    nomeProfissao TEXT,
    nomeProfissao_NAOACENTO TEXT
);
