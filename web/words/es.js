export const PLACEHOLDER = {};
