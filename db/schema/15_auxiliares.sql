-- Small lookup tables behind the choice lists of persons, products, budgets and accounts.
-- tipoSistema "S" marks a row that came with the database: the forms neither edit nor delete it.
CREATE TABLE IF NOT EXISTS tb_Profissao (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    nomeProfissao TEXT,
    nomeProfissao_NAOACENTO TEXT
);

CREATE TABLE IF NOT EXISTS tb_Tipo_Telefone (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    descricaoTipo TEXT
);

CREATE TABLE IF NOT EXISTS tb_Banco (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    codigoBanco TEXT,
    nomeBanco TEXT
);

CREATE TABLE IF NOT EXISTS tb_Categoria (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    descricaoCategoria TEXT,
    tipoSistema TEXT
);

CREATE TABLE IF NOT EXISTS tb_Descricao_Contas (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    tituloDescricao TEXT,
    tipo TEXT
);

CREATE TABLE IF NOT EXISTS tb_Unidade_Medida (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    siglaUnidade TEXT,
    descricaoUnidade TEXT,
    tipoSistema TEXT
);

CREATE TABLE IF NOT EXISTS tb_Operadora (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    nomeOperadora TEXT
);

CREATE TABLE IF NOT EXISTS tb_Nacionalidade (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    descricaoNacionalidade TEXT
);

CREATE TABLE IF NOT EXISTS tb_ValidadeDias (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    qtdeDias INTEGER,
    descricaoValidade TEXT
);

CREATE TABLE IF NOT EXISTS tb_Condicao_Pagamento (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    descricaoPagamento TEXT
);
