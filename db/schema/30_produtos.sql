-- Products ("P") and services ("S") share one table, told apart by tipoItem. A service fills
-- only ativo, nomeItem, codigo, tipoItem, valor and observacao. Booleans 0/1; prices in reais;
-- sizes in millimetres; manufacturer and supplier hold a tb_Pessoa ID (-1: none).
CREATE TABLE tb_Prod_Servico (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    codigo TEXT,
    ativo INTEGER NOT NULL DEFAULT 1,
    nomeItem TEXT,
    nomeItem_NAOACENTO TEXT,
    tipoItem TEXT NOT NULL DEFAULT 'P',
    valor REAL,
    precoCompra REAL,
    unidadeID INTEGER,
    qtdeEstoque REAL,
    qtdeMinimaAvisar REAL,
    fabricanteID INTEGER,
    fornecedorID INTEGER,
    categoriaID INTEGER,
    tamanhoAltura INTEGER,
    tamanhoLargura INTEGER,
    tamanhoProfundidade INTEGER,
    amperagem INTEGER,
    verificaEstoque INTEGER NOT NULL DEFAULT 0,
    calcularMedidas INTEGER NOT NULL DEFAULT 0,
    observacao TEXT,
    imgReferencia TEXT,
    tags TEXT
);
CREATE INDEX ix_Prod_Servico_tipoItem ON tb_Prod_Servico (tipoItem, nomeItem_NAOACENTO);
CREATE INDEX ix_Prod_Servico_codigo ON tb_Prod_Servico (codigo);
CREATE INDEX ix_Prod_Servico_fabricanteID ON tb_Prod_Servico (fabricanteID);
CREATE INDEX ix_Prod_Servico_fornecedorID ON tb_Prod_Servico (fornecedorID);
CREATE INDEX ix_Prod_Servico_categoriaID ON tb_Prod_Servico (categoriaID);

-- Units and categories of the products belong to the auxiliary tables; they are repeated here
-- (same columns) so that the product statements run whichever file creates them first.
-- tipoSistema "S" marks the rows that come with the database.
CREATE TABLE IF NOT EXISTS tb_Unidade_Medida (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    siglaUnidade TEXT,
    descricaoUnidade TEXT,
    tipoSistema TEXT
);

CREATE TABLE IF NOT EXISTS tb_Categoria (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    descricaoCategoria TEXT,
    tipoSistema TEXT
);
