-- Trigram index of the accent-free name and the tags of products and services, so that a search
-- for a text anywhere in them reads the matching rows only. It holds no copy of the texts (they
-- stay in tb_Prod_Servico) and the triggers keep it in step with every insert, change and delete.
-- Case is folded by the index; the searches keep their own LIKE for the exact comparison.
CREATE VIRTUAL TABLE tb_Prod_Servico_Busca USING fts5 (
    nomeItem_NAOACENTO,
    tags,
    content = 'tb_Prod_Servico',
    content_rowid = 'ID',
    columnsize = 0,
    tokenize = 'trigram'
);

CREATE TRIGGER tr_Prod_Servico_Busca_Inclusao AFTER INSERT ON tb_Prod_Servico
BEGIN
    INSERT INTO tb_Prod_Servico_Busca (rowid, nomeItem_NAOACENTO, tags)
    VALUES (new.ID, new.nomeItem_NAOACENTO, new.tags);
END;

-- The index forgets a row by the texts it was given for it: the old values, as stored.
CREATE TRIGGER tr_Prod_Servico_Busca_Exclusao AFTER DELETE ON tb_Prod_Servico
BEGIN
    INSERT INTO tb_Prod_Servico_Busca (tb_Prod_Servico_Busca, rowid, nomeItem_NAOACENTO, tags)
    VALUES ('delete', old.ID, old.nomeItem_NAOACENTO, old.tags);
END;

-- Stock, prices and the bulk changes leave the texts alone and cost the index nothing.
CREATE TRIGGER tr_Prod_Servico_Busca_Alteracao AFTER UPDATE OF ID, nomeItem_NAOACENTO, tags ON tb_Prod_Servico
WHEN old.ID IS NOT new.ID OR old.nomeItem_NAOACENTO IS NOT new.nomeItem_NAOACENTO OR old.tags IS NOT new.tags
BEGIN
    INSERT INTO tb_Prod_Servico_Busca (tb_Prod_Servico_Busca, rowid, nomeItem_NAOACENTO, tags)
    VALUES ('delete', old.ID, old.nomeItem_NAOACENTO, old.tags);
    INSERT INTO tb_Prod_Servico_Busca (rowid, nomeItem_NAOACENTO, tags)
    VALUES (new.ID, new.nomeItem_NAOACENTO, new.tags);
END;

-- Fills the index from the rows already in the table when an older file gains it.
INSERT INTO tb_Prod_Servico_Busca (tb_Prod_Servico_Busca) VALUES ('rebuild');
