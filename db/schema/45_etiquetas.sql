-- Label sheet models of the circuit labels (read by the board editor's preview).
CREATE TABLE tb_Etiqueta (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    descricaoEtiqueta TEXT,
    modoImpressao TEXT,
    qtdeColunas INTEGER,
    largura INTEGER,
    altura INTEGER
);
